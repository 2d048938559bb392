// The window's option controls, built from the server's table (/api/opcje) on the page of each
// option: a check box for "pole", a pick list for "lista", a number box for "liczba" and a row of
// check boxes for "liczby". Values are kept as the settings file writes them: "0"/"1", a list's
// position, a number, or numbers joined by commas.

let made = 0;
function newId(key) {
  made += 1;
  return `opcja-${key}-${made}`;
}

function element(tag, properties = {}, children = []) {
  const node = Object.assign(document.createElement(tag), properties);
  for (const child of children) node.append(child);
  return node;
}

// The numbers a "liczby" option holds by default: a list, or bits of a number.
function defaultNumbers(option) {
  if (typeof option.domyslna === 'string') {
    return option.domyslna.split(',').filter((n) => n !== '').map(Number);
  }
  const numbers = [];
  for (let n = option.od; n <= option.do; n += 1) {
    if (option.domyslna & (1 << n)) numbers.push(n);
  }
  return numbers;
}

class CheckControl {
  constructor(option) {
    this.box = element('input', { type: 'checkbox', id: newId(option.klucz) });
    this.box.dataset.klucz = option.klucz;
    this.node = element('div', { className: 'pole' }, [
      this.box,
      element('label', { htmlFor: this.box.id, className: 'napis', textContent: option.etykieta }),
    ]);
    this.set(String(option.domyslna));
  }
  get() { return this.box.checked ? '1' : '0'; }
  set(value) { this.box.checked = value === '1'; }
  enable(on) { this.box.disabled = !on; }
}

class ListControl {
  constructor(option) {
    this.entries = option.pozycje;
    this.select = element('select', { id: newId(option.klucz) });
    this.select.dataset.klucz = option.klucz;
    this.offer(this.entries.length);
    this.node = element('div', { className: 'wybor' }, [
      element('label', { htmlFor: this.select.id, className: 'napis', textContent: option.etykieta }),
      this.select,
    ]);
    this.set(String(option.domyslna));
  }
  get() { return String(this.select.selectedIndex); }
  // Every entry is offered while the position is set; the window's rules then offer those they
  // allow (applyWindowRules).
  set(value) {
    this.offer(this.entries.length);
    this.select.selectedIndex = Math.min(Number(value), this.select.length - 1);
  }
  enable(on) { this.select.disabled = !on; }
  // Offers the first `count` entries alone, keeping the choice within them.
  offer(count) {
    const chosen = this.select.selectedIndex;
    this.select.replaceChildren(...this.entries.slice(0, count).map(
      (entry, position) => element('option', { value: String(position), textContent: entry })));
    this.select.selectedIndex = Math.max(0, Math.min(chosen, count - 1));
  }
}

class NumberControl {
  constructor(option) {
    this.least = option.od;
    this.most = option.do;
    this.input = element('input', {
      type: 'number', id: newId(option.klucz), min: String(option.od), max: String(option.do),
      step: '1', inputMode: 'numeric', required: true,
    });
    this.input.dataset.klucz = option.klucz;
    this.node = element('div', { className: 'wybor' }, [
      element('label', { htmlFor: this.input.id, className: 'napis', textContent: option.etykieta }),
      this.input,
    ]);
    this.set(String(option.domyslna));
  }
  // A number typed outside the range, or none, counts as the nearest the range allows.
  get() {
    const typed = Math.round(Number(this.input.value));
    const number = Number.isFinite(typed) && this.input.value !== '' ? typed : this.least;
    return String(Math.max(this.least, Math.min(this.most, number)));
  }
  set(value) { this.input.value = value; }
  enable(on) { this.input.disabled = !on; }
}

class NumbersControl {
  constructor(option) {
    this.boxes = [];
    const row = element('div', { className: 'liczby' });
    for (let n = option.od; n <= option.do; n += 1) {
      const box = element('input', { type: 'checkbox', id: newId(option.klucz), value: String(n) });
      box.dataset.klucz = option.klucz;
      this.boxes.push(box);
      row.append(element('label', {}, [box, String(n)]));
    }
    this.node = element('fieldset', { className: 'zbior' },
      [element('legend', { textContent: option.etykieta }), row]);
    this.set(defaultNumbers(option).join(','));
  }
  get() { return this.boxes.filter((b) => b.checked).map((b) => b.value).join(','); }
  set(value) {
    const numbers = new Set(value.split(','));
    for (const box of this.boxes) box.checked = numbers.has(box.value);
  }
  enable(on) { for (const box of this.boxes) box.disabled = !on; }
}

const kControls = { pole: CheckControl, lista: ListControl, liczba: NumberControl, liczby: NumbersControl };

export class OptionsForm {
  // Puts each option's control on the container `placeOf(option)` gives, in the table's order;
  // `changed(key)` follows every change by the user.
  constructor(table, placeOf, changed) {
    this.table = table;
    this.controls = new Map();
    for (const option of table) {
      const control = new kControls[option.rodzaj](option);
      this.controls.set(option.klucz, control);
      placeOf(option).append(control.node);
      control.node.addEventListener('change', () => changed(option.klucz));
    }
  }

  control(key) { return this.controls.get(key); }
  has(key) { return this.controls.has(key); }
  // Every option's value, by key.
  values() {
    return new Map([...this.controls].map(([key, control]) => [key, control.get()]));
  }
  show(values) {
    for (const [key, value] of values) this.controls.get(key)?.set(value);
  }
}
