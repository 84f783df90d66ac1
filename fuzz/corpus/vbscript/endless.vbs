Sub Main()
  Do
  Loop
End Sub
