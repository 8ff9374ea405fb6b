// Plays the tones of sound.js with the Web Audio API. No audio context exists until the learner
// turns the sound on (start(), called in their click or key press, as browsers require); a step's
// tones cut short those of the step before, fading them out over a few milliseconds, so that a
// fast play never piles sound up and no tone stops with a click.
export function playerOf(window) {
  let context = null;
  let playing = [];

  return {
    start() {
      context ??= new window.AudioContext();
      return context.resume();
    },

    // Plays the tones at the volume, from 0 to 1, each with a short rise and fall so that no
    // tone clicks.
    play(tones, volume) {
      if (!context) return;
      const now = context.currentTime;
      for (const { oscillator, envelope } of playing) {
        envelope.gain.cancelScheduledValues(now);
        envelope.gain.setValueAtTime(envelope.gain.value, now);
        envelope.gain.linearRampToValueAtTime(0, now + 0.01);
        oscillator.stop(now + 0.01);
      }
      playing = tones.map(({ frequency, start, length, wave }) => {
        const oscillator = new window.OscillatorNode(context, { frequency, type: wave });
        const envelope = new window.GainNode(context, { gain: 0 });
        const peak = 0.3 * volume;
        envelope.gain.setValueAtTime(0, now + start);
        envelope.gain.linearRampToValueAtTime(peak, now + start + 0.01);
        envelope.gain.setValueAtTime(peak, now + start + length - 0.02);
        envelope.gain.linearRampToValueAtTime(0, now + start + length);
        oscillator.connect(envelope).connect(context.destination);
        oscillator.start(now + start);
        oscillator.stop(now + start + length);
        return { oscillator, envelope };
      });
    },
  };
}
