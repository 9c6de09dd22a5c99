// Each mission's story, skip and end scripts, and the opening story.
(import 'build.libsonnet').scripts
