// The exploring part's words and its chart's layout with the language they read, as one module for
// the unit tests.
export * as i18n from '../i18n';
export * as words from '../explore-wording';
export * as curve from '../curve';
export * as chart from '../chart';
