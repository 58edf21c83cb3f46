object F_FiltroGlobal: TF_FiltroGlobal
  Caption = 'Filtro'
  Width = 560
  Height = 380
  inherited ToolBar1: TToolBar
    object B_OK: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&OK'
      ShowHint = True
      Flat = True
    end
    object B_Cancela: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Cancela'
      ShowHint = True
      Flat = True
    end
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 40
    Width = 560
    Height = 340
    Align = alClient
    object TabSheet1: TTabSheet
      Caption = 'Crit'#233'rio de Sele'#231#227'o'
      object Label1: TLabel
        Left = 8
        Top = 4
        Width = 160
        Height = 14
        Caption = 'Campos dispon'#237'veis'
      end
      object Label2: TLabel
        Left = 176
        Top = 116
        Width = 120
        Height = 14
        Caption = 'Crit'#233'rio'
      end
      object ListFieldWhere: TListBox
        Left = 8
        Top = 20
        Width = 160
        Height = 250
        Sorted = True
      end
      object GroupBox1: TGroupBox
        Left = 176
        Top = 4
        Width = 370
        Height = 110
        Caption = 'Operadores'
        object SpeedButton3: TSpeedButton
          Left = 6
          Top = 18
          Width = 50
          Height = 34
          Caption = '='
          Hint = 'Igual'
        end
        object SpeedButton6: TSpeedButton
          Left = 58
          Top = 18
          Width = 50
          Height = 34
          Caption = '<>'
          Hint = 'Diferente'
        end
        object SpeedButton14: TSpeedButton
          Left = 110
          Top = 18
          Width = 50
          Height = 34
          Caption = '<'
          Hint = 'Menor'
        end
        object SpeedButton16: TSpeedButton
          Left = 162
          Top = 18
          Width = 50
          Height = 34
          Caption = '>'
          Hint = 'Maior'
        end
        object SpeedButton13: TSpeedButton
          Left = 214
          Top = 18
          Width = 50
          Height = 34
          Caption = '<='
          Hint = 'Menor ou Igual'
        end
        object SpeedButton15: TSpeedButton
          Left = 266
          Top = 18
          Width = 50
          Height = 34
          Caption = '>='
          Hint = 'Maior ou Igual'
        end
        object SpeedButton9: TSpeedButton
          Left = 318
          Top = 18
          Width = 50
          Height = 34
          Caption = 'E'
        end
        object SpeedButton8: TSpeedButton
          Left = 6
          Top = 58
          Width = 50
          Height = 34
          Caption = 'OU'
        end
        object SpeedButton4: TSpeedButton
          Left = 58
          Top = 58
          Width = 50
          Height = 34
          Caption = '('
          Hint = 'Abre Par'#234'nteses'
        end
        object SpeedButton5: TSpeedButton
          Left = 110
          Top = 58
          Width = 50
          Height = 34
          Caption = ')'
          Hint = 'Fecha Par'#234'nteses'
        end
        object SpeedButton7: TSpeedButton
          Left = 162
          Top = 58
          Width = 50
          Height = 34
          Caption = 'Iniciado por'
        end
        object SpeedButton11: TSpeedButton
          Left = 214
          Top = 58
          Width = 50
          Height = 34
          Caption = 'Contendo'
        end
        object SpeedButton10: TSpeedButton
          Left = 266
          Top = 58
          Width = 50
          Height = 34
          Caption = 'Finalizado por'
        end
        object SpeedButton12: TSpeedButton
          Left = 318
          Top = 58
          Width = 50
          Height = 34
          Caption = 'Per'#237'odo'
        end
      end
      object MemoWhere: TMemo
        Left = 176
        Top = 132
        Width = 370
        Height = 108
      end
      object B_Limpar: TButton
        Left = 176
        Top = 246
        Width = 80
        Height = 25
        Caption = '&Limpar'
      end
      object B_Restaurar: TButton
        Left = 262
        Top = 246
        Width = 80
        Height = 25
        Caption = '&Restaurar'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Classifica'#231#227'o'
      object Label3: TLabel
        Left = 8
        Top = 4
        Width = 160
        Height = 14
        Caption = 'Campos dispon'#237'veis'
      end
      object Label4: TLabel
        Left = 304
        Top = 4
        Width = 160
        Height = 14
        Caption = 'Classificar por'
      end
      object ListFieldOrder: TListBox
        Left = 8
        Top = 20
        Width = 180
        Height = 250
        Sorted = True
      end
      object B_adiciona: TButton
        Left = 196
        Top = 60
        Width = 100
        Height = 25
        Caption = '&Adiciona >>'
      end
      object B_Remove: TButton
        Left = 196
        Top = 92
        Width = 100
        Height = 25
        Caption = '<< &Remove'
      end
      object ckDesc: TCheckBox
        Left = 196
        Top = 124
        Width = 100
        Height = 20
        Caption = 'Decrescente'
      end
      object ListFieldOrderSelect: TListBox
        Left = 304
        Top = 20
        Width = 180
        Height = 250
      end
    end
  end
end
