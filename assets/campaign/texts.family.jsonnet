// The stories' lines by chapter, the missions' descriptions and the chapters' titles.
(import 'build.libsonnet').texts
