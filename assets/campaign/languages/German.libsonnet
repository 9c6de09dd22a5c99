// The campaign's texts in German, by their English text.
{
}
