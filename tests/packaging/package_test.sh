#!/usr/bin/env bash
# The Debian package, as a player gets it: CPack builds it, dpkg-deb unpacks it into a fresh folder,
# and the unpacked game runs from there headless and, from its desktop entry's command, in a window
# under Xvfb, reaching the main menu and taking its picture. Every file the game opens, stats or maps
# is logged (a preloaded library), and none may lie in the source or build tree.
#   package_test.sh SOURCE_DIR BUILD_DIR OPENED_FILES_LIBRARY SCREENSHOT_CHECKER
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
checker=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The logging library is copied out of the build tree, which the game must not touch at all.
opened_library=$work/opened_files.so
cp "$3" "$opened_library"
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/cpack" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack did not make the package"; }
deb=$(ls "$work"/cpack/citydrive_*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libsdl2 libsdl2-mixer libsqlite3 libpng16 libbullet libgles2 libstdc++6 fonts-dejavu-core; do
  [[ ",$depends" == *[\ ,]$library* ]] || fail "Depends lacks $library"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
app=org.citydrive.CityDrive
for file in usr/bin/citydrive usr/share/citydrive/scenes/scenes.json usr/share/citydrive/assets/sounds/catalog.json \
            usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$app.svg usr/share/man/man6/citydrive.6.gz; do
  [ -s "$root/$file" ] || fail "the package lacks $file"
done
ls "$root"/usr/share/citydrive/assets/sounds/*.wav "$root"/usr/share/citydrive/assets/textures/*.png > /dev/null ||
  fail "the package lacks the generated sounds or textures"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -s "$icon" ] || fail "no $size px icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width x $height" = "$size x $size" ] || fail "the $size px icon is $width x $height"
done

appstreamcli validate-tree --no-net --strict "$root/usr" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the installed tree's AppStream metadata, desktop entry or icons are wrong"; }

# Every option of --help is in the man page.
man_page=$(zcat "$root/usr/share/man/man6/citydrive.6.gz" | sed 's/\\-/-/g')
for option in $("$root/usr/bin/citydrive" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<< "$man_page" || fail "the man page does not document $option"
done
grep -q '^\.SH EXIT STATUS' <<< "$man_page" || fail "the man page has no exit status"

# The game runs with nothing of the developer's: a home of its own, and the unpacked folder on PATH.
home=$work/home
mkdir -p "$home"
game_env=(HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
          PATH="$root/usr/bin:/usr/bin:/bin" CITYDRIVE_OPENED_LOG="$work/opened.log" LD_PRELOAD="$opened_library")
run() { env -i "${game_env[@]}" "$@"; }
# The same on a virtual display; the game gets only the display and its key from xvfb-run's environment.
run_in_window() {
  xvfb-run -a -s "-screen 0 1280x720x24" \
    sh -c 'exec env -i DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" "$@"' sh "${game_env[@]}" "$@"
}
cd "$work"
version=$(run citydrive --version)
echo "$version"
[ "$(sed -n 's/^scenes and assets: //p' <<< "$version")" = "$root/usr/share/citydrive" ] ||
  fail "the unpacked game does not read its own scenes and assets"

# The desktop entry's command, less its field codes: headless first.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app.desktop" | sed 's/ %[fFuUick]//g')
[ -n "$command" ] || fail "the desktop entry has no Exec line"
read -r -a exec_line <<< "$command"
echo "desktop entry: $command"
# As the screenshot maker reaches the menu: a fresh start, a language chosen on the first screen.
{ printf 'start\nclick @Canvas/DilSistemi/Diller/Ingilizce\n'; cat "$source_dir/tests/screenshots/main_menu.cds"; } \
  > "$work/main_menu.cds"
run "${exec_line[@]}" --headless --script "$work/main_menu.cds" > "$work/headless.log" ||
  { cat "$work/headless.log"; fail "the headless game did not reach the main menu"; }
tail -1 "$work/headless.log"

# In a window on a virtual display.
run_in_window "${exec_line[@]}" --script "$work/main_menu.cds" --screenshot "$work/main_menu.png" \
  > "$work/window.log" 2>&1 ||
  { cat "$work/window.log"; fail "the game from its desktop entry did not reach the main menu"; }
tail -1 "$work/window.log"
# The first screen too: both pictures show something, and the menu is not the first screen again.
run_in_window "${exec_line[@]}" --screenshot "$work/first_screen.png" --frames 30 > "$work/first.log" 2>&1 ||
  { cat "$work/first.log"; fail "the game from its desktop entry did not show its first screen"; }
"$checker" "$work/first_screen.png" "$work/main_menu.png" || fail "the pictures show nothing, or the same"
# And as the menu starts it: the player's own saved state in XDG_DATA_HOME.
run_in_window "${exec_line[@]}" --frames 30 > "$work/window-default.log" 2>&1 ||
  { cat "$work/window-default.log"; fail "the game from its desktop entry did not run"; }
[ -s "$home/.local/share/citydrive/citydrive.log" ] || fail "the game kept no log in XDG_DATA_HOME"

if [ -n "${KEEP_SCREENSHOT:-}" ]; then cp "$work/main_menu.png" "$KEEP_SCREENSHOT"; fi
grep -q "^open $root/usr/share/citydrive/scenes/scenes.json$" "$work/opened.log" ||
  fail "the log of opened files misses the scene list: the preloaded library did not log"
touched=$(awk '{print $NF}' "$work/opened.log" | grep -F -e "$source_dir" -e "$build_dir" | sort -u || true)
[ -z "$touched" ] || fail "the unpacked game reached into the source or build tree: $touched"
echo "$(awk '{print $NF}' "$work/opened.log" | sort -u | wc -l) files opened or mapped, none in $source_dir or $build_dir"
