// The sheet file the page sends: the options in their sections as the settings file keeps them,
// and a section "[Część N]" for each part with the part's own options, its number of problems
// and its instruction, by the names the server's table gives (/api/opcje "teksty").

// The value a file keeps for an instruction so that reading gives back exactly `text`: in double
// quotes when reading would take blanks or quotes off it; a line end becomes a blank.
function storedInstruction(text) {
  const line = text.replace(/[\r\n]+/g, ' ');
  return /^\s|\s$|^".*"$/.test(line) ? `"${line}"` : line;
}

// `table` is /api/opcje's list, `names` its texts, `values` the options' values by key (as the file
// writes them), `parts` the parts: { values, problems, instruction } with `instruction` null for
// the default.
export function sheetFileText(table, names, values, parts) {
  const lines = [];
  let section = null;
  for (const option of table) {
    if (option.sekcja !== section) {
      section = option.sekcja;
      lines.push(`[${section}]`);
    }
    lines.push(`${option.klucz}=${values.get(option.klucz)}`);
  }
  parts.forEach((part, place) => {
    lines.push(`[${names.sekcjaCzesci} ${place + 1}]`);
    for (const option of table) {
      if (option.czesc) lines.push(`${option.klucz}=${part.values.get(option.klucz)}`);
    }
    lines.push(`${names.kluczLiczbyZadan}=${part.problems}`);
    if (part.instruction !== null) {
      lines.push(`${names.kluczPolecenia}=${storedInstruction(part.instruction)}`);
    }
  });
  return lines.join('\n') + '\n';
}
