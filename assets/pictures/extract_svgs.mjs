// Writes one SVG per picture of pictures.tsv into a folder: the Noto emoji artwork for
// "emoji:<code points>" entries, our own drawing from svg/<name>.svg for "svg:" entries.
// Usage: node extract_svgs.mjs PICTURES_TSV NOTO_PACKAGE_DIR OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [tsv, notoDir, outDir] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const set = JSON.parse(fs.readFileSync(path.join(notoDir, 'icons.json'), 'utf8'));
const chars = JSON.parse(fs.readFileSync(path.join(notoDir, 'chars.json'), 'utf8'));

function iconSvg(name) {
  let icon = set.icons[name];
  for (let alias = set.aliases?.[name]; !icon && alias; alias = set.aliases?.[alias.parent]) {
    if (alias.hFlip || alias.vFlip || alias.rotate)
      throw new Error(`${name}: transformed aliases are not handled`);
    icon = set.icons[alias.parent];
  }
  if (!icon)
    throw new Error(`no artwork called ${name}`);
  const w = icon.width ?? set.width ?? 16, h = icon.height ?? set.height ?? 16;
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" `
    + `width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${icon.body}</svg>\n`;
}

let failures = 0;
const seen = new Set();
for (const line of fs.readFileSync(tsv, 'utf8').split('\n')) {
  if (!line.trim() || line.startsWith('#'))
    continue;
  const [name, source] = line.split('\t');
  if (seen.has(name)) {
    console.error(`${name}: listed twice`);
    failures++;
    continue;
  }
  seen.add(name);
  const out = path.join(outDir, `${name}.svg`);
  try {
    if (source.startsWith('emoji:')) {
      const points = source.slice(6).trim();
      const icon = chars[points] ?? chars[points.replace(/-fe0f/g, '')];
      if (!icon)
        throw new Error(`no emoji artwork for ${points}`);
      fs.writeFileSync(out, iconSvg(icon));
    } else if (source.startsWith('svg:')) {
      const own = path.join(here, 'svg', `${name}.svg`);
      if (!fs.existsSync(own))
        throw new Error(`draw svg/${name}.svg (${source.slice(4).trim()})`);
      fs.copyFileSync(own, out);
    } else {
      throw new Error(`unknown source '${source}'`);
    }
  } catch (e) {
    console.error(`${name}: ${e.message}`);
    failures++;
  }
}
process.exit(failures ? 1 : 0);
