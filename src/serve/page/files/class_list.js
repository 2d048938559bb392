// The class list of a sheet for pupils: typed or pasted one name per line, or read from a text
// file, in UTF-8 or in the Windows-1250 of older Polish systems. The names never leave the page
// but in the request that makes the sheet.
const $ = (id) => document.getElementById(id);

export class ClassList {
  // `changed()` follows every change of the list.
  constructor(changed) {
    this.text = $('lista-uczniow');
    this.text.addEventListener('input', () => {
      this.showCount();
      changed();
    });
    $('wczytaj-liste').addEventListener('change', async (event) => {
      const file = event.target.files[0];
      event.target.value = '';
      if (!file) return;
      this.text.value = ClassList.decode(await file.arrayBuffer());
      this.showCount();
      changed();
    });
    this.showCount();
  }

  static decode(bytes) {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch {
      return new TextDecoder('windows-1250').decode(bytes);
    }
  }

  value() { return this.text.value; }

  showCount() {
    const names = this.text.value.split('\n').filter((line) => line.trim() !== '').length;
    $('liczba-uczniow').textContent = `Nazwisk na liście: ${names}`;
  }
}
