// The campaign's texts in French, by their English text.
{
}
