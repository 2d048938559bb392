// The page of `dudedur serve`: the window's options, the count that follows them, the sheet they
// make shown page by page, its parts and its class. Every sheet is the server's: the page sends
// the options as a sheet file and shows what comes back.
import { Refusal, getJson, postJson, postPdf, sheetBody, sheetQuery, newSeed } from './api.js';
import { ClassList, readBytes } from './class_list.js';
import { OptionsForm } from './options_form.js';
import { Parts } from './parts.js';
import { Preview } from './preview.js';
import { sheetFileText } from './sheet_file.js';
import { readSheetFile } from './sheet_file_reading.js';
import { Tabs } from './tabs.js';
import { applyWindowRules } from './window_rules.js';
import { Audience } from './audience.js';

const $ = (id) => document.getElementById(id);
const kCodePath = /^\/kod\/([^/]+)\/?$/;

class Page {
  constructor(data) {
    this.table = data.opcje;
    this.names = data.teksty;
    this.limits = data.limity;
    this.seed = newSeed();
    // The newest count and sheet asked for: answers to older ones are dropped.
    this.countAsked = 0;
    this.sheetAsked = 0;
    // The code the sheet shown came from when the user asked for it by its code.
    this.fromCode = false;
    this.form = new OptionsForm(this.table, (option) => this.placeOf(option), (key) => {
      applyWindowRules(this.form, key);
      this.refresh();
    });
    this.defaults = this.form.values();
    applyWindowRules(this.form, null);
    this.tabs = new Tabs(document.querySelector('[role="tablist"]'));
    this.preview = new Preview((reason) => this.tell(reason));
    this.audienceControls = new Audience(this.names.arkuszDla, this.limits, () => this.refresh());
    this.classList = new ClassList(() => {
      if (this.audienceControls.forPupils()) this.refresh();
    });
    this.parts = new Parts({
      table: this.table,
      limits: this.limits,
      readOptions: () => this.form.values(),
      showOptions: (values) => this.showOptions(values),
      check: () => this.refusalOf(this.sheetFile()),
      changed: () => this.refresh(),
      failed: (reason) => this.tell(reason),
    });
    $('losuj-ponownie').addEventListener('click', () => this.makeSheet(++this.sheetAsked, true));
    $('generuj').addEventListener('click', () => this.generate());
    $('arkusz-z-kodu').addEventListener('submit', (event) => {
      event.preventDefault();
      this.openCode($('kod-arkusza').value.trim());
    });
    $('zapisz-arkusz').addEventListener('click', () => this.saveSheetFile());
    $('otworz-arkusz').addEventListener('change', (event) => this.openSheetFile(event.target));
  }

  // The option's place: its page's panel, "Więcej opcji" for a page the window lacks.
  placeOf(option) {
    return document.querySelector(`[role="tabpanel"][data-strona="${option.strona}"]`) ||
      $('strona-wiecej');
  }

  sheetFile() {
    return sheetFileText(this.table, this.names, this.form.values(), this.parts.parts);
  }

  // Who the sheet is for: { groups, pupils } with the number of groups, or the class list.
  audience() {
    return {
      groups: this.audienceControls.groupCount(),
      pupils: this.audienceControls.forPupils() ? this.classList.value() : null,
    };
  }

  tell(reason) {
    $('komunikat').textContent = reason;
    $('komunikat').hidden = false;
  }

  // The count and the sheet of the options shown, after every change.
  refresh() {
    $('komunikat').hidden = true;
    this.count(++this.countAsked);
    this.makeSheet(++this.sheetAsked, true);
  }

  async count(asked) {
    let text = '';
    let warnings = [];
    try {
      const versions = this.versions();
      const query = versions > 1 ? `?wersje=${versions}` : '';
      const answer = await postJson(`/api/liczba${query}`, sheetBody(this.sheetFile(), null));
      if (asked !== this.countAsked) return;
      text = answer.tekst;
      warnings = answer.ostrzezenia || [];
      this.parts.showCounts(answer.czesci);
    } catch (error) {
      if (asked !== this.countAsked) return;
      text = error.message;
      warnings = [];
      if (!(error instanceof Refusal)) console.warn(error);
    }
    $('liczba').textContent = text;
    $('liczba').classList.toggle('ostrzezenie', warnings.length > 0);
    $('ostrzezenia').replaceChildren(...warnings.map((w) => Object.assign(
      document.createElement('li'), { textContent: w })));
  }

  // The versions the sheet will have, which the count weighs: a group's or a pupil's each.
  versions() {
    const audience = this.audience();
    if (audience.pupils !== null) return this.classList.names();
    return Math.max(1, audience.groups);
  }

  // Why a sheet file makes no sheet, or null: options with no operation have a count, but no sheet.
  async refusalOf(sheetFile) {
    try {
      const answer = await postJson('/api/liczba', sheetBody(sheetFile, null));
      return answer.odmowaArkusza ?? null;
    } catch (error) {
      return error.message;
    }
  }

  async makeSheet(asked, newDraw) {
    if (newDraw) this.seed = newSeed();
    const audience = this.audience();
    this.preview.sheetFor(audience.groups > 0 || audience.pupils !== null);
    try {
      const made = await postJson(`/api/arkusz${sheetQuery(audience, this.seed)}`,
        sheetBody(this.sheetFile(), audience.pupils));
      if (asked !== this.sheetAsked) return;
      this.fromCode = false;
      this.preview.show(made);
    } catch (error) {
      if (asked !== this.sheetAsked) return;
      this.preview.showText(error.message);
    }
  }

  async openCode(code) {
    if (code === '') return;
    const asked = ++this.sheetAsked;
    try {
      const sheet = await getJson(`/kod/${encodeURIComponent(code)}.json`);
      if (asked !== this.sheetAsked) return;
      this.fromCode = true;
      this.preview.show(sheet);
    } catch (error) {
      if (asked !== this.sheetAsked) return;
      this.preview.showText(error.message);
    }
  }

  // "Generuj zadania": the sheet shown as a PDF; for a class, every version with the answers.
  async generate() {
    const audience = this.audience();
    if (this.fromCode || (audience.groups === 0 && audience.pupils === null)) {
      if (this.preview.sheet) {
        $('pobierz-pdf').click();
      } else {
        this.tell($('tekst-podgladu').textContent);  // why there is no sheet
      }
      return;
    }
    // With the exercises drawn anew in the preview, which the first version keeps.
    const redraws = this.preview.sheet?.przelosowane || [];
    try {
      const pdf = await postPdf(`/arkusz.pdf${sheetQuery(audience, this.seed, redraws)}`,
        sheetBody(this.sheetFile(), audience.pupils));
      download(pdf.blob, pdf.name);
    } catch (error) {
      this.tell(error.message);
    }
  }

  showOptions(values) {
    this.form.show(values);
    applyWindowRules(this.form, null);
    this.tabs.open(this.tabs.tabs[0], true);
    this.refresh();
  }

  saveSheetFile() {
    download(new Blob([this.sheetFile()], { type: 'text/plain; charset=utf-8' }), 'arkusz.ini');
  }

  async openSheetFile(input) {
    const file = input.files[0];
    input.value = '';
    if (!file) return;
    let text;
    try {
      text = new TextDecoder().decode(await readBytes(file));
    } catch (error) {
      return this.tell(error.message);
    }
    const refusal = await this.refusalOf(text);
    if (refusal !== null) return this.tell(refusal);
    const sheet = readSheetFile(text, this.table, this.names, this.defaults);
    this.form.show(sheet.values);
    applyWindowRules(this.form, null);
    this.parts.parts = sheet.parts;
    this.parts.render();
    this.refresh();
  }
}

function download(blob, name) {
  const link = Object.assign(document.createElement('a'), {
    href: URL.createObjectURL(blob), download: name, hidden: true });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function start() {
  let data;
  try {
    data = await getJson('/api/opcje');
  } catch (error) {
    $('komunikat').textContent = error.message;
    $('komunikat').hidden = false;
    return;
  }
  const page = new Page(data);
  const code = kCodePath.exec(location.pathname);
  if (code) {
    page.count(++page.countAsked);
    page.openCode(decodeURIComponent(code[1]));
  } else {
    page.refresh();
  }
  document.body.dataset.gotowa = '1';
}

start();
