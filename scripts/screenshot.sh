#!/usr/bin/env bash
# Makes the README's pictures from real runs: the main window in its first-run state on Qt's
# offscreen platform (docs/window.png), the same at twice the size as with a display scaled to
# 200 % (docs/window_scaled.png), its pages "Więcej opcji" and "Podgląd"
# (docs/window_more_options.png, docs/window_preview.png), the page "Części arkusza" holding the
# three parts of the README's sheet (docs/window_parts.png), the page "Klasa" with 25 names pasted
# for a sheet for pupils (docs/window_class.png), and page 1 of a worksheet (docs/worksheet.png).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${DUDEDUR_BUILD:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${DUDEDUR_JOBS:-2}" --target dudedur dudedur_window_shot

mkdir -p docs
QT_QPA_PLATFORM=offscreen "$build/src/app/dudedur_window_shot" docs/window.png
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$build/src/app/dudedur_window_shot" \
    docs/window_scaled.png
QT_QPA_PLATFORM=offscreen "$build/src/app/dudedur_window_shot" docs/window_more_options.png \
    AdvOfficePageWiecej
QT_QPA_PLATFORM=offscreen "$build/src/app/dudedur_window_shot" docs/window_preview.png \
    AdvOfficePagePodglad

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The README's sheet in parts: additions within 20 crossing ten, products by 3 or 4 with a
# missing argument, and comparisons, six of each.
cat >"$work/trzy_czesci.ini" <<'EOF'
[Form]
CBDodawanie=1
[Część 1]
CBDodawanie=1
ComboZakresDodawanie=1
AdvComboBoxPrzekraczanie=2
LiczbaZadan=6
Polecenie=Oblicz.
[Część 2]
CBDodawanie=0
CBMnozenie=1
AdvOfficeCheckBoxNiewiadoma=1
AdvOfficeCheckGroupTabliczka=3,4
LiczbaZadan=6
[Część 3]
CBDodawanie=1
CBOdejmowanie=1
ComboZakresDodawanie=1
AdvComboBoxFormaZadania=3
LiczbaZadan=6
EOF
QT_QPA_PLATFORM=offscreen "$build/src/app/dudedur_window_shot" docs/window_parts.png \
    AdvOfficePageCzesci "$work/trzy_czesci.ini"
# A sheet for the pupils of a class list of 25 names.
printf '[Form]\nCBDodawanie=1\n[Klasa]\nAdvComboBoxArkuszDla=2\n' >"$work/klasa.ini"
for name in "Ada Nowak" "Bartek Wiśniewski" "Celina Wójcik" "Dawid Kowalczyk" "Ela Kamińska" \
    "Filip Lewandowski" "Gabi Zielińska" "Henryk Szymański" "Iga Woźniak" "Jan Dąbrowski" \
    "Kasia Kozłowska" "Leon Jankowski" "Marta Mazur" "Nikodem Kwiatkowski" "Ola Krawczyk" \
    "Piotr Piotrowski" "Róża Grabowska" "Szymon Pawłowski" "Tola Michalska" "Ula Nowicka" \
    "Wiktor Adamczyk" "Zosia Dudek" "Żaneta Zając" "Antek Wieczorek" "Basia Jabłońska"; do
    printf '%s\n' "$name"
done >"$work/klasa.txt"
QT_QPA_PLATFORM=offscreen "$build/src/app/dudedur_window_shot" docs/window_class.png \
    AdvOfficePageKlasa "$work/klasa.ini" "$work/klasa.txt"
# A home of its own, so the user's stored options do not change the picture.
HOME="$work" XDG_CONFIG_HOME="$work/.config" \
    "$build/src/dudedur" generate --seed 1 -o "$work/worksheet.pdf" >/dev/null 2>&1
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/worksheet.pdf" docs/worksheet
echo "docs/window.png docs/window_scaled.png docs/window_more_options.png docs/window_preview.png"
echo "docs/window_parts.png docs/window_class.png"
echo "docs/worksheet.png"
