// The campaign's texts in the game's other languages. Each language is a file of its own in languages/, keyed by the
// English text rather than by the dialogue key, so that a line keeps its translation when a story gains or loses beats.
local english = (import 'build.libsonnet').texts;

local languages = {
  Arabic: import 'languages/Arabic.libsonnet',
  Chinese: import 'languages/Chinese.libsonnet',
  ChineseTraditional: import 'languages/ChineseTraditional.libsonnet',
  French: import 'languages/French.libsonnet',
  German: import 'languages/German.libsonnet',
  Indonesian: import 'languages/Indonesian.libsonnet',
  Italian: import 'languages/Italian.libsonnet',
  Japanese: import 'languages/Japanese.libsonnet',
  Korean: import 'languages/Korean.libsonnet',
  Portuguese: import 'languages/Portuguese.libsonnet',
  Russian: import 'languages/Russian.libsonnet',
  Spanish: import 'languages/Spanish.libsonnet',
};

// An object's field is worked out again wherever it is read, and each of the campaign's files of texts folds a whole
// chapter: each is read once, into pairs of key and text, which are kept.
local englishFiles = [
  local texts = english[file];
  [file, [[key, texts[key]] for key in std.objectFields(texts)]]
  for file in std.objectFields(english)
];

local texts = std.set([pair[1] for file in englishFiles for pair in file[1]]);

{
  // One texts file for each language and English file. A text that a language lacks is left out, and the game shows it
  // in English; the pack tests name it.
  files:: {
    [language + '/' + file[0]]: {
      [pair[0]]: languages[language][pair[1]]
      for pair in file[1]
      if std.objectHas(languages[language], pair[1])
    }
    for language in std.objectFields(languages)
    for file in englishFiles
  },

  // What is to be done: the English texts that a language has no translation of, and the translations of texts that
  // the campaign no longer has (a line whose English was changed shows up in both).
  missing:: { [language]: [text for text in texts if !std.objectHas(languages[language], text)] for language in std.objectFields(languages) },
  unused:: {
    [language]: [text for text in std.objectFields(languages[language]) if !std.setMember(text, texts)]
    for language in std.objectFields(languages)
  },
  languages:: languages,
}
