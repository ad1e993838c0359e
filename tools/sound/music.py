"""The bakery's tune: a music box over marimba and bass, in F major, as A A' B A'."""

from synth import Track, bass, marimba, music_box, pad, puff

BEAT = 60 / 100
BAR = 4 * BEAT
# How far through a beat its second eighth falls.
SWING = 0.58

# The bass's two notes, then the three of the chord.
CHORDS = {
    "F": "F2 C3 A3 C4 F4",
    "Gm": "G2 D3 Bb3 D4 G4",
    "Am": "A2 E3 A3 C4 E4",
    "Bb": "Bb2 F2 Bb3 D4 F4",
    "C": "C3 G2 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
}

# A bar is its chord and eight eighths of melody; a dot lets the last note ring.
OPENING = (
    ("F", "A4 C5 F5 . E5 F5 A5 ."),
    ("Am", "G5 . E5 . C5 . . ."),
    ("Bb", "D5 F5 Bb5 . A5 G5 F5 ."),
    ("F", "A5 . F5 . C5 . . ."),
)
QUESTION = (
    ("Gm", "Bb4 D5 G5 . F5 . D5 ."),
    ("Dm", "F5 . D5 . A4 . . C5"),
    ("Bb", "D5 . F5 D5 G5 . F5 ."),
    ("C", "E5 . . D5 C5 . . ."),
)
ANSWER = (
    ("Gm", "Bb4 D5 G5 . A5 . Bb5 ."),
    ("F", "A5 . C6 A5 F5 . . ."),
    ("C", "G5 . E5 C5 D5 . E5 ."),
    ("F", "F5 . . . . . . ."),
)
BRIDGE = (
    ("Dm", "A5 . . F5 D5 . F5 ."),
    ("Am", "E5 . . C5 A4 . . ."),
    ("Bb", "F5 . . D5 Bb4 . D5 F5"),
    ("F", "C5 . . . . . A4 C5"),
    ("Gm", "D5 . G5 . Bb5 . A5 G5"),
    ("Dm", "A5 . F5 . D5 . . ."),
    ("Bb", "D5 F5 G5 . Bb5 . A5 ."),
    ("C", "G5 . . . E5 . C5 ."),
)
SCORE = OPENING + QUESTION + OPENING + ANSWER + BRIDGE + OPENING + ANSWER


def eighth(index):
    return (index // 2 + SWING * (index % 2)) * BEAT


def accompany(track, start, chord):
    root, fifth, *notes = CHORDS[chord].split()
    track.play(start, bass(root, 1.6 * BEAT), 0.5)
    track.play(start + 2 * BEAT, bass(fifth, 1.6 * BEAT), 0.4)
    for voice, note in enumerate(notes):
        track.play(start, pad(note, BAR + 0.4), 0.045)
        for beat in (1, 3):
            track.play(start + beat * BEAT + 0.014 * voice, marimba(note), 0.17)
    for index in range(8):
        track.play(start + eighth(index), puff(0.08, 55, 0.8), 0.05 if index % 2 else 0.025)


def theme():
    track = Track(len(SCORE) * BAR, looping=True)
    for bar, (_, melody) in enumerate(SCORE):
        for index, note in enumerate(melody.split()):
            if note != ".":
                track.play(bar * BAR + eighth(index), music_box(note), 0.42 if index % 2 else 0.52)
    track.add_echoes((0.083, 0.14), (BEAT, 0.16), (2 * BEAT, 0.05))
    for bar, (chord, _) in enumerate(SCORE):
        accompany(track, bar * BAR, chord)
    return track
