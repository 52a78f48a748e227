// partygames
