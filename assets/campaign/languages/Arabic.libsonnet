// The campaign's texts in Arabic, by their English text.
{
}
