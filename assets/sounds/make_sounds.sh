#!/usr/bin/env bash
# Makes the exercise's sounds in this folder: four spoken Polish prompts (espeak-ng,
# female Polish voice) and two short feedback sounds (sox). The build packs the
# committed WAVs; run this only to change them. Installs espeak-ng and sox if missing.
set -euo pipefail
cd "$(dirname "$0")"

need=()
command -v espeak-ng >/dev/null || need+=(espeak-ng)
command -v sox >/dev/null || need+=(sox)
bash ../../scripts/apt-install ${need[@]+"${need[@]}"}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RATE=22050

# speak FILE TEXT: clear speech, silence trimmed, levelled, with a short lead-in and tail.
speak() {
  espeak-ng -v pl+f3 -s 145 -w "$work/raw.wav" "$2"
  sox "$work/raw.wav" "$work/trim.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
  sox "$work/trim.wav" -r $RATE -c 1 -b 16 "$1" norm -1 fade t 0.005 -0 0.02 pad 0.05 0.10
}

speak "Proszę wpisać brakujące litery.wav" "Proszę wpisać brakujące litery."
speak "prawidłowe wykonanie.wav" "Prawidłowe wykonanie."
speak "proszę poprawić.wav" "Proszę poprawić."
speak "minął czas.wav" "Minął czas."

# tone FILE FREQUENCY LENGTH VOLUME DELAY: a bell-like partial that dies away.
tone() {
  sox -n -r $RATE -c 1 -b 16 "$1" synth "$3" sine "$2" fade h 0.004 "$3" "$(awk "BEGIN { print $3 - 0.02 }")" vol "$4" pad "$5"
}

# Right answer: a rising two-note chime, C6 and then G6, with a soft octave above each.
tone "$work/c.wav" 1046.5 0.55 0.50 0
tone "$work/c2.wav" 2093.0 0.35 0.10 0
tone "$work/g.wav" 1568.0 0.55 0.50 0.13
tone "$work/g2.wav" 3136.0 0.35 0.08 0.13
sox -m "$work/c.wav" "$work/c2.wav" "$work/g.wav" "$work/g2.wav" -b 16 "_ping_dobrze.wav" norm -3

# Wrong answer: a soft low buzz of two slightly detuned sawtooths, rounded off and trembling.
sox -n -r $RATE -c 1 -b 16 "_ping_zle.wav" synth 0.45 sawtooth 155 sawtooth mix 160 \
  lowpass 700 tremolo 9 35 fade h 0.03 0.45 0.15 norm -6
