// The story, mission and chapter texts in every language but English, which texts.family.jsonnet gives.
(import 'translations.libsonnet').files
