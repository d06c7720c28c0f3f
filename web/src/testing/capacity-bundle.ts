// The capacity run's words and its chart's layout with the language they read, as one module for
// the unit tests.
export * as i18n from '../i18n';
export * as words from '../capacity-wording';
export * as capacityChart from '../capacity-chart';
export * as chart from '../chart';
