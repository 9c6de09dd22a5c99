// The campaign's texts in Korean, by their English text.
{
}
