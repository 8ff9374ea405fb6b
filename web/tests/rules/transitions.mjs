// The session's transitions (session.js) as functions from a state to the next state alone, for
// the tests that look at what a state holds rather than at the effects that come with it; and
// `record`, the C++'s recording of two texts, as the page hands it to the transitions.
import * as session from '../../page/session.js';
import { recordedFor } from './runs.mjs';

export const record = (texts) => recordedFor(texts.numbers, texts.names);

export const states = Object.fromEntries(Object.entries(session).map(([name, value]) => {
  if (typeof value !== 'function') return [name, value];
  return [name, (...values) => {
    const given = value(...values);
    return given !== null && typeof given === 'object' && 'effects' in given ? given.state : given;
  }];
}));
