// A sheet file the user opens, taken apart into the options and the parts it holds. The server
// checks the file first (the page sends it as it is, and shows its refusal with the line and the
// key); this only reads what a checked file says. A key a section lacks keeps its default.
function unquoted(value) {
  return value.length >= 2 && value.startsWith('"') && value.endsWith('"') ? value.slice(1, -1) : value;
}

// The sections of an INI text: name → Map of lower-case key → value.
function sections(text) {
  const found = new Map();
  let current = null;
  for (const raw of text.replace(/^\uFEFF/, '').split(/\r\n|\r|\n/)) {
    const line = raw.trim();
    if (line === '' || line.startsWith(';') || line.startsWith('#')) continue;
    const header = /^\[(.*)\]$/.exec(line);
    if (header) {
      current = new Map();
      found.set(header[1].trim(), current);
    } else if (current && line.includes('=')) {
      const at = line.indexOf('=');
      current.set(line.slice(0, at).trim().toLowerCase(), line.slice(at + 1).trim());
    }
  }
  return found;
}

// { values, parts } of `text` for the options of `table` and the names `names` of /api/opcje,
// starting from `defaults`.
export function readSheetFile(text, table, names, defaults) {
  const found = sections(text);
  const valueIn = (section, option, fallback) =>
    section?.get(option.klucz.toLowerCase()) ?? fallback;
  const values = new Map(table.map((o) =>
    [o.klucz, valueIn(found.get(o.sekcja), o, defaults.get(o.klucz))]));
  const parts = [];
  for (let number = 1; found.has(`${names.sekcjaCzesci} ${number}`); number += 1) {
    const section = found.get(`${names.sekcjaCzesci} ${number}`);
    const instruction = section.get(names.kluczPolecenia.toLowerCase());
    parts.push({
      values: new Map(table.filter((o) => o.czesc).map((o) =>
        [o.klucz, valueIn(section, o, defaults.get(o.klucz))])),
      problems: Number(section.get(names.kluczLiczbyZadan.toLowerCase())),
      instruction: instruction === undefined ? null : unquoted(instruction),
    });
  }
  return { values, parts };
}
