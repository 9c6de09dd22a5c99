// The mission, map-state and building tables, as the campaign gives them.
local build = import 'build.libsonnet';

{ ['/config/%s.txt' % name]: build.tables[name] for name in std.objectFields(build.tables) }
