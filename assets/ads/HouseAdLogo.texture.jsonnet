// The house ad shows the game's own logo. It has a copy of its own, because the login's is unloaded with the login.
import 'login/QuesselLogo.texture.jsonnet'
