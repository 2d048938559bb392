// The option pages as tabs: a click or Enter opens one; the arrow keys, Home and End move between
// the tabs, which the Tab key passes as one stop.
export class Tabs {
  constructor(list) {
    this.tabs = [...list.querySelectorAll('[role="tab"]')];
    for (const tab of this.tabs) {
      tab.addEventListener('click', () => this.open(tab));
      tab.addEventListener('keydown', (event) => this.key(event, tab));
    }
  }

  open(tab, focus = false) {
    for (const other of this.tabs) {
      const chosen = other === tab;
      other.setAttribute('aria-selected', String(chosen));
      other.tabIndex = chosen ? 0 : -1;
      document.getElementById(other.getAttribute('aria-controls')).hidden = !chosen;
    }
    if (focus) tab.focus();
  }

  // The tab of the panel `panel` is in.
  openPanelOf(node) {
    const panel = node.closest('[role="tabpanel"]');
    const tab = this.tabs.find((t) => t.getAttribute('aria-controls') === panel?.id);
    if (tab) this.open(tab);
  }

  key(event, tab) {
    const place = this.tabs.indexOf(tab);
    const last = this.tabs.length - 1;
    const target = { ArrowRight: place === last ? 0 : place + 1, ArrowLeft: place === 0 ? last : place - 1,
      Home: 0, End: last }[event.key];
    if (target === undefined) return;
    event.preventDefault();
    this.open(this.tabs[target], true);
  }
}
