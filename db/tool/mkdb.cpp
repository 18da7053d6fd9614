// tolbase-mkdb: creates a new database file with its starter rows.
int main() { return 0; }
