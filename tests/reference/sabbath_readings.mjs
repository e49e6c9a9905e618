// Writes what an independent calendar reads on every Saturday of the civil
// years 1900 to 2200 in both schedules, and each Saturday's Hebrew date, for
// the calendar's native test to compare with. Run by the test set-up only.
import {HDate, Sedra} from '@hebcal/core';

const lines = [];
const sedras = new Map();
function sedraOf(hyear, il) {
  const key = `${hyear}:${il}`;
  if (!sedras.has(key)) sedras.set(key, new Sedra(hyear, il));
  return sedras.get(key);
}
const pad = (n, w) => String(n).padStart(w, '0');
for (let day = new Date(Date.UTC(1900, 0, 6)); day.getUTCFullYear() <= 2200;
     day = new Date(day.getTime() + 7 * 86400000)) {
  const civil = `${pad(day.getUTCFullYear(), 4)}-${pad(day.getUTCMonth() + 1, 2)}-${pad(day.getUTCDate(), 2)}`;
  const hd = new HDate(new Date(day.getUTCFullYear(), day.getUTCMonth(), day.getUTCDate()));
  const fields = [civil, hd.getFullYear(), hd.getMonth(), hd.getDate()];
  for (const il of [false, true]) {
    const found = sedraOf(hd.getFullYear(), il).lookup(hd);
    fields.push(found.chag ? 'festival' : [].concat(found.num).map((n) => n - 1).join('+'));
  }
  lines.push(fields.join(' '));
}
process.stdout.write(lines.join('\n') + '\n');
