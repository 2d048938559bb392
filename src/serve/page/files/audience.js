// "Arkusz dla": a sheet for one person, for groups (2 to 6, "Grupa A" on), or for the pupils of
// the class list, with the number of groups on only for groups, as in the window.
const $ = (id) => document.getElementById(id);
const kGroups = 1;
const kPupils = 2;

export class Audience {
  // `entries` are the list's texts (/api/opcje "teksty.arkuszDla"), `limits` its "limity";
  // `changed()` follows every change.
  constructor(entries, limits, changed) {
    this.choice = $('arkusz-dla');
    this.groups = $('liczba-grup');
    this.least = limits.grupyOd;
    this.most = limits.grupyDo;
    this.choice.replaceChildren(...entries.map((text, position) =>
      Object.assign(document.createElement('option'), { value: String(position), textContent: text })));
    Object.assign(this.groups, { min: String(this.least), max: String(this.most), value: String(this.least) });
    for (const control of [this.choice, this.groups]) {
      control.addEventListener('change', () => {
        this.showChoice();
        changed();
      });
    }
    this.showChoice();
  }

  showChoice() { this.groups.disabled = this.choice.selectedIndex !== kGroups; }

  forPupils() { return this.choice.selectedIndex === kPupils; }

  // The number of groups, within its range, or 0 when the sheet is not for groups.
  groupCount() {
    if (this.choice.selectedIndex !== kGroups) return 0;
    const typed = Math.round(Number(this.groups.value));
    return Math.max(this.least, Math.min(this.most, Number.isFinite(typed) ? typed : this.least));
  }
}
