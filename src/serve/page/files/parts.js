// "Części arkusza": the parts of a sheet in parts, each made from the options the other pages
// show ("Dodaj bieżące opcje", "Zastąp bieżącymi"), shown there again ("Pokaż w opcjach"), moved,
// removed, and given its number of problems and its instruction. Whether a part can join the
// sheet is the server's to say: a part it refuses is taken back, with its reason.


function element(tag, properties = {}, children = []) {
  const node = Object.assign(document.createElement(tag), properties);
  for (const child of children) node.append(child);
  return node;
}

export class Parts {
  // `host`: { table, limits (/api/opcje "limity"), readOptions(), showOptions(values), check() →
  // Promise of the refusal or null, changed(), failed(reason) }.
  constructor(host) {
    this.host = host;
    this.parts = [];
    // What the count says of each part: { liczba, tekst, ostrzezenie, polecenie } as the server
    // gives them.
    this.counts = [];
    this.list = document.getElementById('lista-czesci');
    this.addButton = document.getElementById('dodaj-czesc');
    this.addButton.addEventListener('click', () => this.add());
  }

  // The part's own options out of all the options shown.
  partOf(values) {
    return new Map(this.host.table.filter((o) => o.czesc).map((o) => [o.klucz, values.get(o.klucz)]));
  }

  async add() {
    const rows = this.parts.reduce((sum, part) => sum + part.problems, 0);
    const limits = this.host.limits;
    const problems = Math.max(1, Math.min(limits.zadaniaCzesci, limits.wiersze - rows));
    await this.change(() => this.parts.push(
      { values: this.partOf(this.host.readOptions()), problems: problems, instruction: null }));
    this.list.lastElementChild?.querySelector('.opis')?.focus();
  }

  // Makes the change, asks the server whether the sheet takes it, and takes it back if not.
  async change(edit) {
    const before = this.parts.map((part) => ({ ...part }));
    edit();
    const refusal = await this.host.check();
    if (refusal !== null) {
      this.parts = before;
      this.host.failed(refusal);
    }
    this.render();
    this.host.changed();
  }

  // Shows what the count says of each part, in the lines alone: a control being typed in stays.
  showCounts(counts) {
    this.counts = counts || [];
    this.parts.forEach((part, place) => {
      this.describe(place);
      this.showInstruction(place);
    });
  }

  // The instruction the part prints, its form's until it has its own, as the window's box shows it.
  instructionOf(place) {
    return this.parts[place].instruction ?? this.counts[place]?.polecenie ?? '';
  }

  showInstruction(place) {
    const box = document.getElementById(`czesc-${place + 1}-polecenie`);
    if (box && box !== document.activeElement) box.value = this.instructionOf(place);
  }

  // The part's line: its place, its ticked boxes (the operations first), and the count of its
  // exercises, in the warning's colour when they fall short.
  describe(place) {
    const line = document.getElementById(`czesc-${place + 1}-opis`);
    if (!line) return;
    const part = this.parts[place];
    const count = this.counts[place];
    const ticked = this.host.table
      .filter((o) => o.czesc && o.rodzaj === 'pole' && part.values.get(o.klucz) === '1')
      .map((o) => o.etykieta);
    const summary = `${place + 1}. ${ticked.join(', ')}`;
    line.textContent = count?.tekst ? `${summary} – ${count.tekst}` : summary;
    line.classList.toggle('ostrzezenie', count?.ostrzezenie === true);
  }

  render() {
    const keepFocus = document.activeElement?.dataset?.czesc;
    this.list.replaceChildren(...this.parts.map((part, place) => this.item(part, place)));
    this.parts.forEach((part, place) => this.describe(place));
    const rows = this.parts.reduce((sum, part) => sum + part.problems, 0);
    this.addButton.disabled = this.parts.length >= this.host.limits.czesci;
    document.getElementById('razem').textContent = this.parts.length === 0
      ? 'Bez części arkusz ma zadania jednego rodzaju, z opcji pozostałych stron.'
      : `Zadań w zestawie: ${rows} z najwyżej ${this.host.limits.wiersze}.`;
    if (keepFocus) this.list.querySelector(`[data-czesc="${keepFocus}"]`)?.focus();
  }

  item(part, place) {
    const id = `czesc-${place + 1}`;
    const line = element('p', { className: 'opis', id: `${id}-opis`, tabIndex: -1 });
    const problems = element('input', { type: 'number', id: `${id}-liczba`, min: '1',
      max: String(this.host.limits.wiersze), value: String(part.problems), inputMode: 'numeric' });
    problems.dataset.czesc = `${place}-liczba`;
    problems.addEventListener('change', () => {
      const number = Math.round(Number(problems.value));
      if (!Number.isFinite(number) || number < 1) {
        problems.value = String(this.parts[place].problems);  // nothing typed, or no number
        return;
      }
      this.change(() => { this.parts[place].problems = number; });
    });
    const instruction = element('input', { type: 'text', id: `${id}-polecenie`,
      value: this.instructionOf(place) });
    instruction.dataset.czesc = `${place}-polecenie`;
    instruction.addEventListener('change', () => {
      // The instruction shown, typed again, keeps the part as it was: following its form's.
      const typed = instruction.value;
      if (typed === this.instructionOf(place)) return;
      this.parts[place].instruction = typed;
      this.host.changed();
    });
    const button = (text, action, enabled = true) => {
      const node = element('button', { type: 'button', textContent: text, disabled: !enabled });
      node.dataset.czesc = `${place}-${text}`;
      node.setAttribute('aria-describedby', line.id);
      node.addEventListener('click', action);
      return node;
    };
    return element('li', { id }, [
      line,
      element('div', { className: 'wybor' }, [
        element('label', { htmlFor: problems.id, textContent: 'Liczba zadań w części' }), problems]),
      element('div', { className: 'wybor' }, [
        element('label', { htmlFor: instruction.id, textContent: 'Polecenie' }), instruction]),
      element('div', { className: 'przyciski' }, [
        button('Zastąp bieżącymi', () => this.change(() => {
          this.parts[place] = { ...part, values: this.partOf(this.host.readOptions()) };
        })),
        button('Pokaż w opcjach', () => this.host.showOptions(part.values)),
        button('W górę', () => this.move(place, -1), place > 0),
        button('W dół', () => this.move(place, 1), place + 1 < this.parts.length),
        button('Usuń', () => this.change(() => this.parts.splice(place, 1))),
      ]),
    ]);
  }

  move(place, step) {
    this.change(() => {
      const [part] = this.parts.splice(place, 1);
      this.parts.splice(place + step, 0, part);
    });
  }
}
