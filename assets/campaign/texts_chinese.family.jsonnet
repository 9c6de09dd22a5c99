// The Chinese story, mission and chapter texts, beside the English ones that the campaign makes.
local english = (import 'build.libsonnet').texts;
local chinese = import 'chinese.libsonnet';
{
  ['Chinese/' + file]: {
    [key]: chinese[english[file][key]]
    for key in std.objectFields(english[file])
    if std.objectHas(chinese, english[file][key])
  }
  for file in std.objectFields(english)
}
