// Writes an independent table's readings, for the readings' native test: each
// portion's seven readings, maftir and haftarah (and the Sephardi haftarah
// where it differs), then the maftir and haftarah read on every Saturday of
// the civil years 1900 to 2200 outside Israel. Run by the test set-up only.
import {HDate, parshiot} from '@hebcal/core';
import {getLeyningForParsha, getLeyningOnDate} from '@hebcal/leyning';

const range = (r) => `${r.k.replace(/ /g, "_")}|${r.b}|${r.e}`;
const ranges = (r) => (r ? [].concat(r).map(range).join(';') : '-');
const lines = [];
parshiot.forEach((name, n) => {
  const leyning = getLeyningForParsha(name);
  const kriyah = leyning.fullkriyah || {};
  const aliyot = ['1', '2', '3', '4', '5', '6', '7', 'M'].map((k) => ranges(kriyah[k]));
  lines.push(['portion', n, name.replace(/ /g, '_'), ...aliyot, ranges(leyning.haft), ranges(leyning.seph || leyning.haft)].join(' '));
});
const joined = [['Vayakhel', 'Pekudei'], ['Tazria', 'Metzora'], ['Achrei Mot', 'Kedoshim'],
  ['Behar', 'Bechukotai'], ['Chukat', 'Balak'], ['Matot', 'Masei'], ['Nitzavim', 'Vayeilech']];
for (const pair of joined) {
  const leyning = getLeyningForParsha(pair);
  const kriyah = leyning.fullkriyah;
  const aliyot = ['1', '2', '3', '4', '5', '6', '7', 'M'].map((k) => ranges(kriyah[k]));
  lines.push(['portion', parshiot.indexOf(pair[0]), pair.join('-').replace(/ /g, '_'), ...aliyot,
              ranges(leyning.haft), ranges(leyning.seph || leyning.haft)].join(' '));
}
const pad = (n, w) => String(n).padStart(w, '0');
for (let day = new Date(Date.UTC(1900, 0, 6)); day.getUTCFullYear() <= 2200;
     day = new Date(day.getTime() + 7 * 86400000)) {
  const hd = new HDate(new Date(day.getUTCFullYear(), day.getUTCMonth(), day.getUTCDate()));
  const leyning = getLeyningOnDate(hd, false);
  if (!leyning || !leyning.parsha || !leyning.fullkriyah) continue;
  const civil = `${pad(day.getUTCFullYear(), 4)}-${pad(day.getUTCMonth() + 1, 2)}-${pad(day.getUTCDate(), 2)}`;
  lines.push(['sabbath', civil, ranges(leyning.fullkriyah.M), ranges(leyning.haft),
              ranges(leyning.seph || leyning.haft), (leyning.reason && leyning.reason.haftara) || '-'].join(' '));
}
process.stdout.write(lines.join('\n') + '\n');
