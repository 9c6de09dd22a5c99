// The campaign's texts in Russian, by their English text.
{
}
