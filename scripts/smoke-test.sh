#!/usr/bin/env bash
# Drives the real program the way a user does, on a private X server:
# random start, a photograph through the real file dialog, a name, the two
# chakra clicks, "Aura ermitteln", saving under the offered name,
# "Startseite", "Ende". Then checks what was written and that the program
# ended. Usage: scripts/smoke-test.sh PATH/TO/velisto
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"

bash "$here/scripts/install-packages.sh" xvfb xdotool

work="$(mktemp -d)"
root="$work/Velisto-Fotografie"
cp -r "$here/root" "$root"
# Xvfb picks a free display itself and writes its number once it accepts
# clients, so neither a display in use nor a slow start can interfere.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A failure says what the program and the X server printed.
fail() {
  echo "Rauchtest: $*" >&2
  for log in "$work/program.log" "$work/xvfb.log"; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

for i in $(seq 1 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb ist nicht gestartet"
export DISPLAY=":$(head -n 1 "$work/display")"

# The visible window whose title matches, waiting up to 20 seconds.
window() {
  local id=""
  for i in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  fail "kein Fenster '$1'"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }
keys() { xdotool windowfocus --sync "$1" 2>/dev/null || true; shift; xdotool key "$@"; sleep 0.3; }
type_text() { xdotool windowfocus --sync "$1" 2>/dev/null || true; xdotool type --delay 10 "$2"; sleep 0.3; }

(cd "$root" && QT_QPA_PLATFORM=xcb exec timeout 120 "$program") >"$work/program.log" 2>&1 &
app=$!

main=$(window '^Velisto-Fotografie Version')
sleep 0.5
click "$main" 100 300                      # Start mit Zufallsgenerator
photo=$(window '^Start mit Zufallsgenerator$')
click "$photo" 742 97                      # Bild (bmp/jpg) laden
dialog=$(window 'laden$')
keys "$dialog" ctrl+a
type_text "$dialog" "$root/Fotos/gentleman.bmp"
keys "$dialog" Return
photo=$(window '^Start mit Zufallsgenerator$')
click "$photo" 742 142                     # the name field
keys "$photo" ctrl+a
type_text "$photo" "Herr Rauch"
click "$photo" 325 72                      # chakra 6, root of the nose
click "$photo" 325 267                     # chakra 1, pelvic floor
click "$photo" 722 245                     # Aura ermitteln
evaluation=$(window '^Velisto-Foto und Auswertung$')
click "$evaluation" 762 325                # Bild und Daten speichern
save=$(window '^Bild und Daten speichern$')
keys "$save" Return                        # the offered name
sleep 1
evaluation=$(window '^Velisto-Foto und Auswertung$')
click "$evaluation" 743 435                # Startseite
main=$(window '^Velisto-Fotografie Version')
sleep 0.5
click "$main" 100 397                      # Ende

for i in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
kill -0 "$app" 2>/dev/null && fail "das Programm hat sich nicht beendet"
wait "$app" || fail "das Programm endete mit Status $? ($(tail -3 "$work/program.log"))"
app=""

shopt -s nullglob
pictures=("$root/AuraEval/Herr Rauch"*.bmp)
[ ${#pictures[@]} -eq 1 ] || fail "kein Aura-Bild von Herrn Rauch in AuraEval"
companion="${pictures[0]%???}dat"
[ -f "$companion" ] || fail "die Datendatei $companion fehlt"
[ "$(wc -l < "$companion")" -eq 62 ] || fail "die Datendatei hat nicht 62 Zeilen"
[ "$(wc -l < "$root/data/bild8.bmp")" -eq 66 ] || fail "die Einstellungsdatei hat nicht 66 Zeilen"
echo "Rauchtest bestanden: $(basename "${pictures[0]}") und seine Datendatei geschrieben, Einstellungen gespeichert, Programm beendet."
