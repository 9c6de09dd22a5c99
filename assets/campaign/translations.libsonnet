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

local texts = std.set([english[file][key] for file in std.objectFields(english) for key in std.objectFields(english[file])]);

{
  // One texts file for each language and English file. A text that a language lacks is left out, and the game shows it
  // in English; the pack tests name it.
  files:: {
    [language + '/' + file]: {
      [key]: languages[language][english[file][key]]
      for key in std.objectFields(english[file])
      if std.objectHas(languages[language], english[file][key])
    }
    for language in std.objectFields(languages)
    for file in std.objectFields(english)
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
