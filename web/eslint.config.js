// ESLint over every script of the page, its tests, the benchmark that opens it and the packages'
// scripts:
//   web/node_modules/.bin/eslint --config web/eslint.config.js web bench packaging
// (checks/check.sh runs it as the check Eslint).
import { fileURLToPath } from 'node:url';
import js from '@eslint/js';
import globals from 'globals';

// The patterns below are the project's paths, from its top folder, wherever ESLint starts.
const basePath = fileURLToPath(new URL('..', import.meta.url));

export default [
  { basePath, ignores: ['build/**', 'web/node_modules/**'] },
  { basePath, files: ['**/*.js', '**/*.mjs'], ...js.configs.recommended },
  {
    basePath,
    files: ['**/*.js', '**/*.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
    rules: {
      curly: ['error', 'multi-line'],
      eqeqeq: 'error',
      'no-implicit-coercion': 'error',
      'no-shadow': 'error',
      'no-unused-vars': ['error', { ignoreRestSiblings: true }],
      'no-use-before-define': ['error', { functions: false }],
      'no-var': 'error',
      'object-shorthand': 'error',
      'prefer-const': 'error',
      'prefer-template': 'error',
    },
  },
  // The page runs in a browser, after the WebAssembly module's script has defined its factory.
  {
    basePath,
    files: ['web/page/**/*.js'],
    languageOptions: { globals: { ...globals.browser, createWatch: 'readonly' } },
  },
  // The tests, the screenshots' script, the benchmarks and the packages' scripts run in node, and
  // hand functions to the browser to run there.
  {
    basePath,
    files: ['web/*.mjs', 'web/tests/**/*.mjs', 'web/screenshots/*.mjs', 'bench/**/*.mjs', 'packaging/**/*.mjs', 'web/eslint.config.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser, axe: 'readonly' } },
  },
];
