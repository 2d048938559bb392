// How the window's controls hang together, as the window keeps them while the user clicks. The
// sheet's own rules stay the server's: it reads the file the page sends as it reads any sheet
// file, so these only keep the controls showing what the sheet will be.
const kThree = 'AdvOfficeCheckBoxTrzSkladniki';
const kBrackets = 'AdvOfficeCheckBoxNawiasy';
const kMissing = 'AdvOfficeCheckBoxNiewiadoma';
const kForm = 'AdvComboBoxFormaZadania';
const kArgumentForm = '1';
const kResultForm = '0';
const kLargePrint = 'AdvOfficeCheckBoxDuzyDruk';
const kProblems = 'AdvComboBoxLiczbaZadan';
const kPerPage = 'AdvComboBoxLiczbaNaStronie';
// Large print offers the problems list's first entry alone ("10").
const kLargePrintEntries = 1;

// Brings the controls in step after the user changed `key` (null: after options were shown).
export function applyWindowRules(form, key) {
  const control = (k) => (form.has(k) ? form.control(k) : null);
  const three = control(kThree);
  const brackets = control(kBrackets);
  if (three && brackets) {
    if (three.get() === '0') brackets.set('0');
    brackets.enable(three.get() === '1');
  }
  const missing = control(kMissing);
  const exerciseForm = control(kForm);
  if (missing && exerciseForm) {
    if (key === kMissing) {
      exerciseForm.set(missing.get() === '1' ? kArgumentForm : kResultForm);
    } else if (key === null && missing.get() === '1' && exerciseForm.get() === kResultForm) {
      exerciseForm.set(kArgumentForm);  // a file written before the list keeps the box alone
    }
    missing.set(exerciseForm.get() === kArgumentForm ? '1' : '0');
  }
  const largePrint = control(kLargePrint);
  const problems = control(kProblems);
  if (largePrint && problems) {
    problems.offer(largePrint.get() === '1' ? kLargePrintEntries : problems.entries.length);
    control(kPerPage)?.enable(largePrint.get() === '0');
  }
}
