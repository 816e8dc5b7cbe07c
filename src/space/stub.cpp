// Placeholder until the folder has its first source file; delete it then.
