#!/usr/bin/env bash
# Headless screenshots of every screen around the levels, at 9:16, 9:19.5 and 3:4, for a look by
# eye. Usage: tools/screens.sh OUT_DIR [tarvek binary]. Writes only into OUT_DIR (and temporary
# data folders that it removes).
set -euo pipefail
out=${1:?usage: tools/screens.sh OUT_DIR [tarvek]}
bin=$(realpath "${2:-$(dirname "$0")/../build/release/tarvek}")
solutions=$(cd "$(dirname "$0")/../tests/data/solutions/Standard" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Button centres in screen pixels (origin bottom-left), per screen size.
declare -A MODES LEVELS SKINS OPTIONS MODE2 DOUBLE NEXT CLOSE CARD_OK
MODES=([540x960]="107 475" [540x1053]="98 521" [720x960]="171 475")
LEVELS=([540x960]="270 475" [540x1053]="270 521" [720x960]="360 475")
SKINS=([540x960]="433 475" [540x1053]="441 521" [720x960]="548 475")
OPTIONS=([540x960]="488 912" [540x1053]="485 1003" [720x960]="659 905")
MODE2=([540x960]="270 455" [540x1053]="270 500" [720x960]="360 455")
DOUBLE=([540x960]="270 255" [540x1053]="270 301" [720x960]="360 255")
NEXT=([540x960]="270 155" [540x1053]="270 201" [720x960]="360 155")
CARD_OK=([540x960]="270 272" [540x1053]="270 309" [720x960]="360 240")
CLOSE=([540x960]="487 902" [540x1053]="487 995" [720x960]="667 902")

tap() {  # tap T "X Y": a press and its release
  local t=$1 x y
  read -r x y <<<"$2"
  printf '{"t": %s, "press": [%s, %s], "screen": true}, {"t": %s, "release": [%s, %s], "screen": true}, ' \
    "$t" "$x" "$y" "$(awk "BEGIN { print $t + 0.05 }")" "$x" "$y"
}
shot() {  # shot T NAME
  printf '{"t": %s, "screenshot": "%s/%s_%s.png"}' "$1" "$out" "$2" "$size"
}
# run LANG SCRIPT-ENTRIES SECONDS [tarvek options]
run() {
  local lang=$1 entries=$2 seconds=$3
  shift 3
  echo "[$entries]" >"$work/script.json"
  local data
  data=$(mktemp -d -p "$work")
  (cd "$work" && LANG=$lang "$bin" --headless --data-dir "$data" --width "${size%x*}" --height "${size#*x}" \
    --script "$work/script.json" --seconds "$seconds" "$@" >/dev/null 2>"$work/err.txt") ||
    { echo "failed: $lang $entries $*" >&2; cat "$work/err.txt" >&2; }
}
# A level's winning script with more entries after it.
won() {
  sed -e 's/^\[//' -e 's/\]\s*$//' "$solutions/$1.json" | tr -d '\n'
  printf ', '
}

en=en_US.UTF-8
for size in 540x960 540x1053 720x960; do
  run $en "$(shot 3 menu)" 3.5
  run de_DE.UTF-8 "$(shot 3 consent)" 3.5
  run $en "$(tap 3 "${MODES[$size]}")$(shot 4.5 mode_panel), $(tap 5 "${MODE2[$size]}")$(shot 5.6 mode_locked)" 6
  run $en "$(tap 3 "${LEVELS[$size]}")$(shot 4.5 level_picker)" 5
  run $en "$(tap 3 "${OPTIONS[$size]}")$(shot 4.5 options)" 5
  run $en "$(tap 3 "${SKINS[$size]}")$(shot 4.5 wardrobe)" 5
  for t in RateAppPanel UI/NewLevelsSoon UI/ModeUnlocked_Bombs UI/ChestShop RODO_Privacy_Menu \
    RODO_CancelConsent_Sucessfully; do
    # A template alone has no start-up scene to settle consent: say it does not apply.
    TARVEK_ADS_CONSENT=does_not_apply run $en "$(shot 1.5 "template_${t//\//_}")" 2 --template "$t"
  done
  for level in 1 3 5 7 8; do run $en "$(shot 1.2 "tutorial_standard_$level")" 1.5 --level $level; done
  for mode in Bombs Kunais; do run $en "$(shot 1.2 "tutorial_$mode")" 1.5 --mode $mode; done
  # The two losses: a dash through the hostage, and one into the hugger's arms.
  run $en '{"t": 0.6, "press": [4.5, -9.05]}, {"t": 0.7, "release": [4.5, -9.05]}, '"$(shot 5 lose_hostage_dead)" 5.5 --level 4
  run $en "$(tap 0.45 "${CARD_OK[$size]}")"'{"t": 0.6, "press": [-0.6, -4]}, {"t": 0.7, "release": [-0.6, -4]}, '"$(shot 5 lose_tarvek_dead)" 5.5 --level 3
  # The world's win panel, the rewarded video asked for from it, and, without doubling, the
  # interstitial at Next once the pacing delay has passed and the banner in the next level.
  run $en "$(won Level1_3)$(shot 9 win_panel), $(tap 9.5 "${DOUBLE[$size]}")$(shot 11.5 rewarded_advert)" 12 --level 3
  run $en "$(won Level1_3)$(tap 27 "${NEXT[$size]}")$(shot 28.5 interstitial_advert), $(tap 33 "${CLOSE[$size]}")$(shot 36 banner_game_room)" 36.5 --level 3
done
echo "screenshots in $out"
