// The wording with the language it reads, as one module for the unit tests.
export * as i18n from '../i18n';
export * as wording from '../wording';
export * as numbers from '../numbers';
