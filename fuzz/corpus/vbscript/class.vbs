Class C
  Private v
  Public Property Get X : X = v : End Property
  Public Property Let X(n) : v = n : End Property
  Public Function Twice() : Twice = v * 2 : End Function
End Class
Sub Main()
  Dim c : Set c = New C : c.X = 21
  x = c.Twice()
End Sub
