"""The short sounds. Their notes are in the music's key, so that they never clash with it."""

from synth import Track, bass, glide, marimba, music_box, puff


def run(track, start, step, notes, instrument, gain=1):
    for index, note in enumerate(notes.split()):
        track.play(start + index * step, instrument(note), gain)


def tap():
    track = Track(0.1)
    track.play(0, glide(440, 880, 0.09, 40))
    return track


def press():
    track = Track(0.26)
    track.play(0, glide(240, 70, 0.2, 18))
    track.play(0.03, puff(0.2, 20, 0.3), 0.35)
    return track


def sale():
    track = Track(0.5)
    track.play(0, music_box("C6", 0.2), 0.7)
    track.play(0.06, music_box("F6", 0.42))
    return track


def level_up():
    track = Track(0.55)
    run(track, 0, 0.05, "F5 A5 C6", marimba)
    track.play(0.15, music_box("F6", 0.4), 0.6)
    return track


def chest():
    track = Track(1.3)
    for knock in (0, 0.09):
        track.play(knock, glide(260, 150, 0.08, 35))
    track.play(0.18, glide(220, 700, 0.16, 10), 0.7)
    track.play(0.2, puff(0.5, 8, 0.5), 0.2)
    run(track, 0.28, 0.045, "F5 G5 A5 C6 D6 F6", lambda note: music_box(note, 0.75), 0.35)
    return track


def reward():
    track = Track(0.9)
    run(track, 0, 0.08, "A5 C6 A6", lambda note: music_box(note, 0.7))
    track.play(0, marimba("F5"), 0.7)
    return track


def clear():
    track = Track(2.4)
    run(track, 0, 0.13, "C5 F5 A5 C6", marimba)
    run(track, 0.65, 0.13, "Bb5 D6", marimba)
    run(track, 0.95, 0.03, "F5 A5 C6 F6", lambda note: music_box(note, 1.3), 0.5)
    for time, note, seconds in ((0, "F3", 0.5), (0.65, "Bb2", 0.3), (0.95, "F3", 1.2)):
        track.play(time, bass(note, seconds), 0.6)
    track.add_echoes((0.11, 0.18))
    return track


def spin():
    """A ratchet that slows down."""
    track = Track(1.3)
    for tick in range(14):
        time = 0.045 * tick + 0.0034 * tick**2
        track.play(time, marimba("C6" if tick % 2 else "A5", 0.06), 1 - tick / 24)
    return track
