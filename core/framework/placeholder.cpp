// The framework's sources arrive with the entity engine.
