// The campaign's texts in Japanese, by their English text.
{
}
