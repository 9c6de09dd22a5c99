// The campaign's texts in ChineseTraditional, by their English text.
{
}
