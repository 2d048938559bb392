// "Podgląd": the sheet shown as pictures of its pages, as the server draws them, with the page
// arrows and the answers page last. A click on an exercise (or Enter on the one selected) draws
// another in its place, Ctrl+Z takes that back; "Pobierz PDF" and the sheet's address follow the
// sheet shown, whose code holds its redrawn exercises.
import { postJson } from './api.js';

const $ = (id) => document.getElementById(id);

export class Preview {
  // `failed(reason)` shows a refusal of a redraw.
  constructor(failed) {
    this.failed = failed;
    this.sheet = null;
    this.page = 1;
    this.undo = [];
    this.picture = $('strona-arkusza');
    this.rows = $('zadania');
    this.frame = $('obraz');
    $('poprzednia').addEventListener('click', () => this.turn(-1));
    $('nastepna').addEventListener('click', () => this.turn(1));
    this.frame.addEventListener('keydown', (event) => this.key(event));
    $('tytul-podgladu').parentElement.addEventListener('keydown', (event) => {
      if (event.ctrlKey && !event.altKey && event.key.toLowerCase() === 'z') {
        event.preventDefault();
        this.takeBack();
      }
    });
    this.show(null);
  }

  // Shows `sheet` (the server's description of one version) from its first page; `keepPage`
  // stays on the page shown, as after a redraw.
  show(sheet, keepPage = false) {
    this.sheet = sheet;
    if (!keepPage) this.undo = [];
    this.page = sheet ? Math.min(keepPage ? this.page : 1, sheet.strony) : 1;
    $('tekst-podgladu').hidden = true;
    this.render();
  }

  // Says under the picture that a sheet for a class shows its first version, or gives the hint.
  sheetFor(aClass) {
    $('podpowiedz').textContent = aClass
      ? 'Podgląd pokazuje pierwszą wersję; następne pójdą za nią. Kliknij zadanie, aby wylosować inne (Ctrl+Z cofa).'
      : 'Kliknij zadanie, aby wylosować inne w jego miejsce (Ctrl+Z cofa).';
  }

  // Shows why there is no sheet in place of the picture.
  showText(text) {
    this.show(null);
    $('tekst-podgladu').textContent = text;
    $('tekst-podgladu').hidden = false;
  }

  render() {
    const sheet = this.sheet;
    const pdf = $('pobierz-pdf');
    this.picture.hidden = !sheet;
    this.rows.replaceChildren();
    $('poprzednia').disabled = !sheet || this.page <= 1;
    $('nastepna').disabled = !sheet || this.page >= sheet.strony;
    $('losuj-ponownie').disabled = false;
    if (!sheet) {
      this.picture.removeAttribute('src');
      $('numer-strony').textContent = '';
      pdf.removeAttribute('href');
      pdf.setAttribute('aria-disabled', 'true');
      $('adres-arkusza').value = '';
      return;
    }
    let number = `Strona ${this.page} z ${sheet.strony}`;
    if (this.page === sheet.stronaOdpowiedzi) number += ' – odpowiedzi';
    $('numer-strony').textContent = number;
    this.frame.style.aspectRatio = `${sheet.szerokosc} / ${sheet.wysokosc}`;
    this.picture.src = `/kod/${encodeURIComponent(sheet.kod)}/${this.page}.png`;
    this.picture.alt = number;
    for (const row of sheet.wiersze.filter((r) => r.strona === this.page)) {
      const button = document.createElement('button');
      button.type = 'button';
      button.setAttribute('aria-label', `Zestaw ${row.zestaw + 1}, zadanie ${row.wiersz + 1}`);
      button.dataset.zestaw = String(row.zestaw);
      button.dataset.wiersz = String(row.wiersz);
      Object.assign(button.style, {
        left: `${row.x * 100}%`, top: `${row.y * 100}%`,
        width: `${row.szer * 100}%`, height: `${row.wys * 100}%`,
      });
      button.addEventListener('click', () => this.redraw(row.zestaw, row.wiersz));
      this.rows.append(button);
    }
    pdf.href = `/kod/${encodeURIComponent(sheet.kod)}.pdf`;
    pdf.removeAttribute('aria-disabled');
    $('adres-arkusza').value = new URL(sheet.adres, location.href).href;
  }

  turn(step) {
    if (!this.sheet) return;
    const page = Math.max(1, Math.min(this.sheet.strony, this.page + step));
    if (page === this.page) return;
    this.page = page;
    this.render();
  }

  async redraw(set, row) {
    const before = this.sheet;
    if (!before) return;
    try {
      const sheet = await postJson(
        `/kod/${encodeURIComponent(before.kod)}/losuj?zestaw=${set}&wiersz=${row}`, null);
      if (this.sheet !== before) return;  // the options changed meanwhile
      // The rows drawn anew since the draw, in order, which the class PDF draws anew too; a row
      // whose kind has no other exercise leaves the code as it was.
      const redrawn = before.przelosowane || [];
      sheet.przelosowane = sheet.kod === before.kod ? redrawn : [...redrawn, `${set}.${row}`];
      this.undo.push(before);
      this.show(sheet, true);
      this.focusRow(set, row);
    } catch (error) {
      this.failed(error.message);
    }
  }

  takeBack() {
    if (this.undo.length === 0) return;
    const undo = this.undo;
    this.show(undo.pop(), true);
    this.undo = undo;
  }

  focusRow(set, row) {
    this.rows.querySelector(`[data-zestaw="${set}"][data-wiersz="${row}"]`)?.focus();
  }

  key(event) {
    if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
      event.preventDefault();
      this.turn(event.key === 'ArrowLeft' ? -1 : 1);
      (this.rows.querySelector('button') || this.frame).focus();
    } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      const buttons = [...this.rows.querySelectorAll('button')];
      if (buttons.length === 0) return;
      event.preventDefault();
      const place = buttons.indexOf(document.activeElement);
      const next = place < 0 ? 0 : place + (event.key === 'ArrowUp' ? -1 : 1);
      buttons[Math.max(0, Math.min(buttons.length - 1, next))].focus();
    }
  }
}
