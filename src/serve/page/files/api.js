// The server's interface as the page uses it. A refusal comes back as a Refusal that holds the
// server's own Polish reason, to be shown as it is.
export class Refusal extends Error {}

async function checked(response) {
  if (response.ok) return response;
  const reason = (await response.text()).trim();
  throw new Refusal(reason || `${response.status} ${response.statusText}`);
}

// The page's own JSON addresses answer a refusal as {"odmowa": reason}, with 200, so that the
// browser's console stays clean.
async function answerOf(response) {
  const answer = await (await checked(response)).json();
  if (typeof answer.odmowa === 'string') throw new Refusal(answer.odmowa);
  return answer;
}

export async function getJson(path) {
  return answerOf(await fetch(path));
}

export async function postJson(path, body) {
  return answerOf(await fetch(path, { method: 'POST', body: body }));
}

// The PDF, and the name the server gives it.
export async function postPdf(path, body) {
  const response = await checked(await fetch(path, { method: 'POST', body: body }));
  const disposition = response.headers.get('Content-Disposition') || '';
  const named = /filename="([^"]+)"/.exec(disposition);
  return { blob: await response.blob(), name: named ? named[1] : 'arkusz.pdf' };
}

// What a sheet is sent as: the sheet file alone, or with the class list beside it.
export function sheetBody(sheetFile, classList) {
  if (classList === null) return new Blob([sheetFile], { type: 'text/plain; charset=utf-8' });
  const form = new FormData();
  form.append('arkusz', sheetFile);
  form.append('uczniowie', classList);
  return form;
}

// The query of a sheet for groups and of a fixed draw, with the rows of its first version drawn
// anew after it ("S.R" each, in order).
export function sheetQuery(audience, seed, redraws = []) {
  const query = new URLSearchParams();
  if (audience.groups) query.set('grupy', String(audience.groups));
  if (seed !== null) query.set('seed', String(seed));
  if (redraws.length > 0) query.set('przelosuj', redraws.join(','));
  const text = query.toString();
  return text ? `?${text}` : '';
}

// A new seed for a new draw, as a decimal number the server reads.
export function newSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return (words[0] & 0x1fffff) * 0x100000000 + words[1];
}
