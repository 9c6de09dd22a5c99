// The campaign's texts in Italian, by their English text.
{
}
