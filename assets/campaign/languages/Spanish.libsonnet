// The campaign's texts in Spanish, by their English text.
{
}
