// The campaign's texts in Indonesian, by their English text.
{
}
