// The class list of a sheet for pupils: typed or pasted one name per line, or read from a text
// file, in UTF-8 or in the Windows-1250 of older Polish systems. The names never leave the page
// but in the request that makes the sheet.
const $ = (id) => document.getElementById(id);
const kTypingPause = 400;  // ms

// The bytes of a file the user picked.
export function readBytes(file) {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    reader.readAsArrayBuffer(file);
  });
}

export class ClassList {
  // `changed()` follows every change of the list.
  constructor(changed) {
    this.text = $('lista-uczniow');
    // The sheet follows the list once the typing pauses, not at every letter.
    let pause = 0;
    this.text.addEventListener('input', () => {
      this.showCount();
      clearTimeout(pause);
      pause = setTimeout(changed, kTypingPause);
    });
    $('wczytaj-liste').addEventListener('change', async (event) => {
      const file = event.target.files[0];
      event.target.value = '';
      if (!file) return;
      try {
        this.text.value = ClassList.decode(await readBytes(file));
      } catch (error) {
        console.warn(error);  // the list stays as it was
        return;
      }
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

  // The lines that hold a name.
  names() { return this.text.value.split('\n').filter((line) => line.trim() !== '').length; }

  showCount() { $('liczba-uczniow').textContent = `Nazwisk na liście: ${this.names()}`; }
}
