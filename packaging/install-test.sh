#!/usr/bin/env bash
# Installs the build into a staging folder and checks the install tree, the
# launcher (from a fresh home folder it creates the data root and starts
# the program; a second start keeps the user's files), the installed batch
# renderer finding its finder library, the AppStream metadata
# (appstreamcli) and the Debian package: its dependencies as dpkg-shlibdeps
# computes them, its contents, and lintian without errors. The package is
# built and checked only when asked for: a build with the sanitizers makes
# no package anyone installs.
# Usage: install-test.sh BUILD_DIR LIBDIR [package]
set -euo pipefail
build="$1"
libdir="$2"
check_package="${3:-}"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "Installationstest: $*" >&2; exit 1; }

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
for file in usr/bin/velisto usr/bin/velisto-render usr/bin/velisto-fotografie \
            usr/share/applications/velisto-fotografie.desktop usr/share/doc/velisto-fotografie/copyright \
            usr/share/icons/hicolor/256x256/apps/velisto-fotografie.png \
            usr/share/metainfo/velisto-fotografie.metainfo.xml usr/share/doc/velisto-fotografie/changelog.gz \
            usr/share/man/man1/velisto-fotografie.1.gz usr/share/man/man1/velisto.1.gz \
            usr/share/man/man1/velisto-render.1.gz \
            "usr/$libdir/velisto-fotografie/libvelisto-finder.so"; do
  [ -e "$stage/$file" ] || fail "$file fehlt"
done
[ -x "$stage/usr/bin/velisto-fotografie" ] || fail "der Starter ist nicht ausführbar"
template="$stage/usr/share/velisto-fotografie/root"
(cd "$source_dir/root" && find . -type f | sort) > "$work/shipped"
(cd "$template" && find . -type f | sort) > "$work/installed"
diff -u "$work/shipped" "$work/installed" || fail "die Vorlage des Datenordners weicht ab"
grep -q '^Exec=velisto-fotografie$' "$stage/usr/share/applications/velisto-fotografie.desktop" \
  || fail "der Menüeintrag startet nicht den Starter"

# The installed batch renderer loads the finder from the install folder.
"$stage/usr/bin/velisto-render" --suggest "$source_dir/tests/data/photos/Portrait_1.jpg" > "$work/suggested" \
  || fail "velisto-render --suggest findet seine Personensuche nicht"
grep -q 'Portrait_1.jpg	[0-9]' "$work/suggested" || fail "velisto-render --suggest schlägt nichts vor"

# Starts the installed launcher in the fresh home folder and waits until the
# program it starts idles in its event loop (the main thread waiting in
# poll), then ends it. Fails when the program ends by itself first.
start_program() {
  HOME="$home" "$stage/usr/bin/velisto-fotografie" >/dev/null 2>&1 &
  local pid=$! status=0
  for _ in $(seq 1 1200); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      fail "das Programm lief $1 nicht (Status $status)"
    fi
    case "$(cat "/proc/$pid/wchan" 2>/dev/null)" in
      *poll*) kill "$pid"; wait "$pid" 2>/dev/null || true; return 0 ;;
    esac
    sleep 0.05
  done
  kill "$pid"
  fail "das Programm wurde $1 nicht bereit"
}

# From a fresh home folder: the data root is made, the program runs until stopped.
home="$work/home"
mkdir -p "$home"
start_program "beim ersten Start"
(cd "$home/Velisto-Fotografie" && find . -type f | sort) > "$work/created"
diff -u "$work/shipped" "$work/created" || fail "der Datenordner wurde nicht vollständig angelegt"
# A second start keeps what the user changed and adds what is missing.
printf 'eigene Einstellungen\r\n' > "$home/Velisto-Fotografie/data/bild8.bmp"
rm "$home/Velisto-Fotografie/data/Hilfe3.txt"
start_program "beim zweiten Start"
grep -q 'eigene Einstellungen' "$home/Velisto-Fotografie/data/bild8.bmp" || fail "Einstellungen überschrieben"
[ -f "$home/Velisto-Fotografie/data/Hilfe3.txt" ] || fail "fehlende Datei nicht ergänzt"

# The AppStream metadata: no errors (warnings and hints are printed).
metainfo="$stage/usr/share/metainfo/velisto-fotografie.metainfo.xml"
appstreamcli validate --no-net "$metainfo" > "$work/appstream" 2>&1 || true
grep -q '^E:' "$work/appstream" && { cat "$work/appstream" >&2; fail "die AppStream-Datei hat Fehler"; }
grep -q 'Validation was successful\|Validation failed: warnings\|Validation failed: infos' "$work/appstream" \
  || { cat "$work/appstream" >&2; fail "appstreamcli hat die AppStream-Datei nicht geprüft"; }
grep -q '<launchable type="desktop-id">velisto-fotografie.desktop</launchable>' "$metainfo" \
  || fail "die AppStream-Datei nennt den Menüeintrag nicht"

# The Debian package.
if [ "$check_package" != package ]; then
  echo "Installationstest bestanden (ohne Paket)"
  exit 0
fi
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack ist gescheitert"
deb=$(ls "$work"/package/velisto-fotografie_*.deb)
dpkg-deb --field "$deb" Depends > "$work/depends"
# Read by dpkg-shlibdeps from the programs, with the versions their symbols need.
for library in libqt6widgets6 libqt6charts6 libjpeg62-turbo libopencv-core406 libc6; do
  grep -Eq "(^|, )$library \(>= [^)]+\)" "$work/depends" || fail "$library fehlt in den Abhängigkeiten: $(cat "$work/depends")"
done
# By hand only what no program links.
grep -q 'qt6-translations-l10n' "$work/depends" || fail "die deutschen Dialogtexte fehlen in den Abhängigkeiten"
grep -q 'fonts-liberation2 | fonts-dejavu-core' "$work/depends" || fail "die Schrift fehlt in den Abhängigkeiten"
dpkg-deb --contents "$deb" > "$work/contents"
grep -q ' ./usr/bin/velisto-fotografie$' "$work/contents" || fail "der Starter fehlt im Paket"
grep -q " ./usr/$libdir/velisto-fotografie/libvelisto-finder.so\$" "$work/contents" \
  || fail "die Personensuche fehlt im Paket"
grep -q ' ./usr/share/velisto-fotografie/root/data/bild8.bmp$' "$work/contents" || fail "die Vorlage fehlt im Paket"
# A build with the person models carries them.
if [ -f "$build/models/movenet-multipose-384.onnx" ]; then
  for model in movenet-multipose-384.onnx blazepose-full.onnx; do
    grep -q " ./usr/share/velisto-fotografie/models/$model\$" "$work/contents" || fail "das Personenmodell $model fehlt im Paket"
  done
fi
# Debian's checks: no errors; the warnings are printed.
lintian --info "$deb" > "$work/lintian" 2>&1 || true
grep -q '^E:' "$work/lintian" && { cat "$work/lintian" >&2; fail "lintian meldet Fehler"; }
grep -q '^W:' "$work/lintian" && sed -n 's/^W: /lintian-Warnung: /p' "$work/lintian"
echo "Installationstest bestanden: $(basename "$deb")"
