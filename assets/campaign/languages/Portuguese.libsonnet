// The campaign's texts in Portuguese, by their English text.
{
}
